#include "persist/chemins.h"
