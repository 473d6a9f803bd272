// Which face each control's font asks for. Windows without the bitmap "MS Sans Serif" has
// "Microsoft Sans Serif". Wine without either draws them in Liberation Sans, whose bold below
// 14 pixels looks regular; there a small bold caption takes "DejaVu Sans Condensed", no wider.
#include "window/win32/fonts.h"

#include <string_view>

namespace window {
namespace {

bool Installed(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wstring_view(face).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    const HDC screen = GetDC(nullptr);
    bool found = false;
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
            *reinterpret_cast<bool*>(data) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

struct Faces {
    bool sansSerif = Installed(L"MS Sans Serif");
    bool microsoftSansSerif = Installed(L"Microsoft Sans Serif");
    bool arial = Installed(L"Arial");
    bool condensed = Installed(L"DejaVu Sans Condensed");
};

const wchar_t* FaceOf(const Control& control, int pixels) {
    static const Faces faces;
    const bool smallBold = control.font.bold && pixels < 14 && faces.condensed;
    // The resistance unit labels hold "[Ω]": the bitmap "MS Sans Serif" has no omega.
    if (control.font.face == Face::WithOmega)
        return faces.arial || !smallBold ? L"Arial" : L"DejaVu Sans Condensed";
    if (faces.sansSerif) return L"MS Sans Serif";
    if (faces.microsoftSansSerif) return L"Microsoft Sans Serif";
    return smallBold ? L"DejaVu Sans Condensed" : L"MS Sans Serif";
}

}  // namespace

LOGFONTW FontOf(const Control& control, UINT dpi) {
    LOGFONTW font{};
    const int pixels = static_cast<int>(control.font.points * dpi / 72.0 + 0.5);
    font.lfHeight = -pixels;
    font.lfWeight = control.font.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    std::wstring_view(FaceOf(control, pixels)).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

}  // namespace window
