// Resource identifiers shared by corvel_pms.rc and the program.
#pragma once

#define IDI_APP_ICON 101
