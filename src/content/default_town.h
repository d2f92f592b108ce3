#pragma once

#include "world/save_data.h"

namespace Vellmark {

// What a new player sees first.
SaveData DefaultTown();

}  // namespace Vellmark
