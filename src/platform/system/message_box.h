// Message boxes, which a host or a test can redirect.
#pragma once

#include "platform/types.h"

inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_TASKMODAL = 0x2000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

namespace tsdb {

struct MessageBoxRequest {
  HWND owner;
  const char16_t* text;
  const char16_t* caption;
  UINT style;
};

// Takes the place of the system's boxes; see hooks.h.
class MessageBoxSink {
 public:
  virtual int Show(const MessageBoxRequest& box) = 0;

 protected:
  ~MessageBoxSink() = default;
};

// The answer that agrees to nothing: OK only where there is no other button.
constexpr int DecliningAnswer(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
  }
}

// Answers the button chosen, or 0 when no box could be shown. Does not allocate. Without an owner
// Windows uses the thread's active window, or else makes the box task-modal. Linux writes the text
// to standard error and gives the declining answer at once.
int ShowMessageBox(HWND owner, const char16_t* text, const char16_t* caption, UINT style);

// The system's own box, whatever sink is set.
PLATFORM_API int ShowSystemMessageBox(const MessageBoxRequest& box);

}  // namespace tsdb
