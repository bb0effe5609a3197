#pragma once

#include "program/menu_loop.h"
#include "program/program_services.h"

namespace pw {

// What every item of the main menu runs. The services must outlive the
// dispatch.
MenuDispatch BuildMenuDispatch(ProgramServices& services);

}  // namespace pw
