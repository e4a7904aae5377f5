#pragma once
// Window tests run with the system texture walk off (the test main turns it off): most draw no texture,
// and the walk reads hundreds of megabytes at the first picture load. A test that needs the library
// loaded, or checks the walk itself, turns it on for its scope.
#include "ui/mainwindow/mainwindow.h"

namespace test_support {

class TextureWalkOn {
public:
    TextureWalkOn() : m_bWas(HDRMainWindow::SystemTextureWalk()) { HDRMainWindow::SetSystemTextureWalk(true); }
    ~TextureWalkOn() { HDRMainWindow::SetSystemTextureWalk(m_bWas); }
    TextureWalkOn(const TextureWalkOn&) = delete;
    TextureWalkOn& operator=(const TextureWalkOn&) = delete;

private:
    bool m_bWas;
};

}  // namespace test_support
