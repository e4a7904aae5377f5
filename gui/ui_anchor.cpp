// Keeps the user-interface library non-empty while its folders fill up.
namespace quorrel_ui_anchor {
int anchor = 0;
}
