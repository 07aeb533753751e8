#include "Level2End.h"
