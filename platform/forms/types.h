// Value types shared by every window and control: colours, fonts, rectangles,
// the enumerations of window and control settings, key codes, modal results
// and the handler signatures.
//
// Properties of the controls carry the same names as these types (a control's
// `Color`, `Font`, `Align`), so inside class bodies the types are always
// written with their namespace (`forms::Color`).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace korv::forms {

class Object;

// An RGB colour. System colours (clBtnFace, clWindow, ...) carry the role they
// stand for, so a back end can take them from its own palette; Rgb() then is
// the classic value of that role.
class Color {
 public:
  enum class Role : std::uint8_t {
    None,  // a plain RGB colour
    BtnFace,
    BtnText,
    Window,
    WindowText,
    ActiveBorder,
    Highlight,
    HighlightText,
    InfoBk,
  };

  constexpr Color() = default;
  constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : rgb_((std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue) {}
  static constexpr Color System(Role role, std::uint32_t rgb) { return Color(rgb, role); }
  static constexpr Color FromRgb(std::uint32_t rgb) { return Color(rgb & 0xFFFFFFu, Role::None); }

  constexpr std::uint32_t Rgb() const { return rgb_; }  // 0xRRGGBB
  constexpr std::uint8_t Red() const { return (rgb_ >> 16) & 0xFF; }
  constexpr std::uint8_t Green() const { return (rgb_ >> 8) & 0xFF; }
  constexpr std::uint8_t Blue() const { return rgb_ & 0xFF; }
  constexpr Role SystemRole() const { return role_; }

  friend constexpr bool operator==(const Color&, const Color&) = default;

 private:
  constexpr Color(std::uint32_t rgb, Role role) : rgb_(rgb), role_(role) {}
  std::uint32_t rgb_ = 0;
  Role role_ = Role::None;
};

inline constexpr Color clBlack{0x00, 0x00, 0x00};
inline constexpr Color clMaroon{0x80, 0x00, 0x00};
inline constexpr Color clGreen{0x00, 0x80, 0x00};
inline constexpr Color clOlive{0x80, 0x80, 0x00};
inline constexpr Color clNavy{0x00, 0x00, 0x80};
inline constexpr Color clPurple{0x80, 0x00, 0x80};
inline constexpr Color clTeal{0x00, 0x80, 0x80};
inline constexpr Color clGray{0x80, 0x80, 0x80};
inline constexpr Color clSilver{0xC0, 0xC0, 0xC0};
inline constexpr Color clRed{0xFF, 0x00, 0x00};
inline constexpr Color clLime{0x00, 0xFF, 0x00};
inline constexpr Color clYellow{0xFF, 0xFF, 0x00};
inline constexpr Color clBlue{0x00, 0x00, 0xFF};
inline constexpr Color clFuchsia{0xFF, 0x00, 0xFF};
inline constexpr Color clAqua{0x00, 0xFF, 0xFF};
inline constexpr Color clWhite{0xFF, 0xFF, 0xFF};
inline constexpr Color clMoneyGreen{0xC0, 0xDC, 0xC0};
inline constexpr Color clSkyBlue{0xA6, 0xCA, 0xF0};
inline constexpr Color clCream{0xFF, 0xFB, 0xF0};
inline constexpr Color clMedGray{0xA0, 0xA0, 0xA4};
inline constexpr Color clBtnFace = Color::System(Color::Role::BtnFace, 0xF0F0F0);
inline constexpr Color clBtnText = Color::System(Color::Role::BtnText, 0x000000);
inline constexpr Color clWindow = Color::System(Color::Role::Window, 0xFFFFFF);
inline constexpr Color clWindowText = Color::System(Color::Role::WindowText, 0x000000);
inline constexpr Color clActiveBorder = Color::System(Color::Role::ActiveBorder, 0xB4B4B4);
inline constexpr Color clHighlight = Color::System(Color::Role::Highlight, 0x0078D7);
inline constexpr Color clHighlightText = Color::System(Color::Role::HighlightText, 0xFFFFFF);
inline constexpr Color clInfoBk = Color::System(Color::Role::InfoBk, 0xFFFFE1);

// A font as a control states it. Every field left unset is taken from the
// parent control (and from the form's, up to DefaultFont), so
// `Font.Color = clNavy` changes the colour alone.
struct Font {
  std::optional<std::string> Name;
  std::optional<int> Height;  // in pixels
  std::optional<forms::Color> Color;
  std::optional<bool> Bold;
  std::optional<bool> Italic;
  std::optional<bool> Underline;
};

// A font with every field resolved.
struct FontSpec {
  std::string Name;
  int Height = 11;
  forms::Color Color = clWindowText;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The font of a form that sets nothing.
FontSpec DefaultFont();

// Fills the unset fields of `font` from `inherited`.
FontSpec Resolve(const Font& font, const FontSpec& inherited);

struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;   // exclusive
  int Bottom = 0;  // exclusive
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum Align { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum Alignment { taLeftJustify, taRightJustify, taCenter };
enum VerticalAlignment { tlTop, tlCenter, tlBottom };
enum Cursor { crDefault, crArrow, crHandPoint, crHourGlass, crIBeam };
enum BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum FormStyle { fsNormal, fsStayOnTop };
enum WindowState { wsNormal, wsMinimized, wsMaximized };
enum Position {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};
enum CloseAction { caNone, caHide, caFree, caMinimize };
enum ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum BevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Buttons of a form's title bar; a set of these flags.
using BorderIcons = std::uint32_t;
inline constexpr BorderIcons biSystemMenu = 1u << 0;  // the close box and the system menu
inline constexpr BorderIcons biMinimize = 1u << 1;
inline constexpr BorderIcons biMaximize = 1u << 2;
inline constexpr BorderIcons biHelp = 1u << 3;

// Modal results: the value ShowModal returns, a button's ModalResult, and the
// answer of a message box.
using ModalResult = int;
inline constexpr ModalResult mrNone = 0;
inline constexpr ModalResult mrOk = 1;
inline constexpr ModalResult mrCancel = 2;
inline constexpr ModalResult mrAbort = 3;
inline constexpr ModalResult mrRetry = 4;
inline constexpr ModalResult mrIgnore = 5;
inline constexpr ModalResult mrYes = 6;
inline constexpr ModalResult mrNo = 7;
inline constexpr ModalResult mrAll = 8;
inline constexpr ModalResult mrNoToAll = 9;
inline constexpr ModalResult mrYesToAll = 10;
inline constexpr ModalResult mrClose = 11;

// Characters a key press delivers. Text is UTF-8; a character beyond ASCII
// reaches OnKeyPress as its bytes, one call each (see Control::UserPressKey).
namespace keys {
inline constexpr char Backspace = 8;
inline constexpr char Tab = 9;
inline constexpr char Enter = 13;
inline constexpr char Escape = 27;
inline constexpr char Space = ' ';
}  // namespace keys

// Handler signatures, named as the events are. A handler is any callable:
// a lambda, or `std::bind_front(&TDados::BitBtnOK2Click, this)`.
using NotifyEvent = std::function<void(Object* Sender)>;
using KeyPressEvent = std::function<void(Object* Sender, char& Key)>;  // Key := 0 discards it
using CloseEvent = std::function<void(Object* Sender, CloseAction& Action)>;
using CloseQueryEvent = std::function<void(Object* Sender, bool& CanClose)>;
using SelectCellEvent = std::function<void(Object* Sender, int ACol, int ARow, bool& CanSelect)>;
using GetEditEvent = std::function<void(Object* Sender, int ACol, int ARow, std::string& Value)>;
using SetEditEvent =
    std::function<void(Object* Sender, int ACol, int ARow, const std::string& Value)>;

}  // namespace korv::forms
