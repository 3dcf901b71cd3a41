#include "outside/programmes.h"
