// Two of the toolbar fixture's buttons that have texts and shortcut keys in the toolbar tests.
#pragma once

#define ID_TEST_NEW 141
#define ID_TEST_OPEN 142
#define IDR_TEST_BAR_KEYS 4601
#define IDR_TEST_BAR_MASTER 4602
