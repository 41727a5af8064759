#pragma once

#include "tests/support/PrivateRegistry.h"
#include "tests/support/ui/Contents.h"
#include "tests/support/ui/Input.h"
#include "tests/support/ui/Looks.h"
#include "tests/support/ui/ParentWindow.h"
#include "tests/support/ui/PopUps.h"

#include <gmock/gmock.h>

/// The fixture of tests that show windows. Their suite takes LOCK desktop.
class UiTest : public testing::Test
{
protected:
    /// Keeps remembered window sizes and column widths from reaching other tests.
    PrivateRegistry moRegistry;
    PopUps moPopUps;
    ParentWindow moParent;
};
