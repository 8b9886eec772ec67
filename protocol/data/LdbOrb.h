#pragma once

#include "protocol/data/LdbBasement.h"

// A cosmetic orb, the base drawn under a spell; its record has the layout of a basement's.
using LdbOrb = LdbBasement;
