// SPDX-License-Identifier: MIT
#pragma once

#include "usage/ManualPage.h"

// dtuconf-cli(1), made from the declarations of the general options and of every command, in the language
// installed. The build writes it with `dtuconf-cli --lang en --manual-page`.
ManualPage cliManualPage();
