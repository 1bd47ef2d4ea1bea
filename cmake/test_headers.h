// Precompiled once for all tests. A source file still includes what it uses.
#include "system_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
