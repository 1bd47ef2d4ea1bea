// The dialog in which the words of a text shape are typed.
#pragma once

#include "framework/string.h"

// Answers false, and leaves `text` alone, if the user cancels or enters nothing.
bool AskForText(CString& text);
