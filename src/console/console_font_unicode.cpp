#include "console/console_font.h"

#include <array>

namespace console {
namespace {

// Code page 437 for the letters, digits and signs; for the stone pieces the
// block element of their outline (a rounded corner loses that quarter, a
// ragged side or a crumbled lower edge that half); a shade for the meander;
// triangles for the prompt and the status labels. Code 0 is shown as a blank
// and FFh as a no-break space.
constexpr std::array<char32_t, 256> kUnicode = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•',  // 00h
    U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',  // 08h
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨',  // 10h
    U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',  // 18h
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'',  // 20h
    U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',  // 28h
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7',  // 30h
    U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',  // 38h
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G',  // 40h
    U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',  // 48h
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W',  // 50h
    U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',  // 58h
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g',  // 60h
    U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',  // 68h
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w',  // 70h
    U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'▸',  // 78h
    U'Ç', U'ü', U'é', U'▟', U'█', U'▌', U'█', U'▌',  // 80h
    U'▜', U'▀', U'▛', U'▜', U'▛', U'▀', U'▜', U'█',  // 88h
    U'▀', U'▛', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù',  // 90h
    U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',  // 98h
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º',  // A0h
    U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',  // A8h
    U'░', U'▒', U'▒', U'│', U'┤', U'╡', U'╢', U'╖',  // B0h
    U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',  // B8h
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟',  // C0h
    U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',  // C8h
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫',  // D0h
    U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',  // D8h
    U'α', U'▐', U'▌', U'▜', U'▛', U'▟', U'▙', U'▓',  // E0h
    U'▓', U'█', U'▌', U'δ', U'∞', U'φ', U'ε', U'∩',  // E8h
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈',  // F0h
    U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',  // F8h
};

}  // namespace

char32_t ConsoleFontUnicode(uint8_t code) { return kUnicode[code]; }

}  // namespace console
