#pragma once

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
