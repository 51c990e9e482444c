#include "levels/LevelConversion.h"

#include <gtest/gtest.h>
