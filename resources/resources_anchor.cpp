// The resource library needs one translation unit of its own; the embedded files are added by CMake.
namespace quorrel_resources_anchor {
int anchor = 0;
}
