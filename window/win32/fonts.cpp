// Which face each control's font asks for, and how it is drawn. The bitmap "MS Sans Serif" has
// its sizes drawn for 96 dpi only, and its overstruck bold shows on the 8 and 10 pt sizes but
// hardly on the 12 pt title; elsewhere Windows takes "Arial", whose widths are Liberation
// Sans's, which the tests under Wine measure against the labels. Wine has no Arial and draws
// it in Liberation Sans, whose bold below 18 pixels, smoothed, looks regular: from 13 pixels it
// is drawn unsmoothed, where its stems are a pixel wider than the regular's, and smaller in
// "DejaVu Sans Condensed".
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
    bool arial = Installed(L"Arial");
    bool condensed = Installed(L"DejaVu Sans Condensed");
};

struct Drawn {
    const wchar_t* face;
    BYTE quality;
};

Drawn FaceOf(const Control& control, int pixels, UINT dpi) {
    static const Faces faces;
    const bool bold = control.font.bold;
    // The resistance unit labels hold "[Ω]", which the bitmap "MS Sans Serif" lacks.
    if (control.font.face == Face::SansSerif && faces.sansSerif && dpi == 96 &&
        (!bold || pixels < 14))
        return {L"MS Sans Serif", DEFAULT_QUALITY};
    if (faces.arial || !bold || pixels >= 18) return {L"Arial", DEFAULT_QUALITY};
    if (pixels >= 13) return {L"Arial", NONANTIALIASED_QUALITY};
    return {faces.condensed ? L"DejaVu Sans Condensed" : L"Arial", DEFAULT_QUALITY};
}

}  // namespace

LOGFONTW FontOf(const Control& control, UINT dpi) {
    LOGFONTW font{};
    // Whole pixels, never more than the point size gives: the text grows no faster than the
    // layout, so that a caption that fits at 96 dpi fits at every dpi.
    const int pixels = static_cast<int>(control.font.points * dpi / 72.0 + 1e-9);
    const Drawn drawn = FaceOf(control, pixels, dpi);
    font.lfHeight = -pixels;
    font.lfWeight = control.font.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = drawn.quality;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    std::wstring_view(drawn.face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

}  // namespace window
