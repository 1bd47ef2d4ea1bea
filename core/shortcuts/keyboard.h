// What the shortcut engine asks of the keyboard and its layouts.
#pragma once

#include "framework/win32.h"

// Reads what each key types from the calling thread's layout, or from the US one under a right-to-left user
// interface. Only the first call of the process does anything.
void LearnKeyboardLayout();

// The character that the key types, or 0.
BYTE GetKeyCharacter(UINT virtualKey, bool shifted);

// The KeyStrokeBits of the modifiers that were down when the current message was sent.
DWORD GetHeldModifiers();

LANGID GetKeyboardLanguage();
// Null if the language has no layout. `flags` are the KLF_ ones.
HKL LoadLayoutOfLanguage(LANGID language, UINT flags);
