#include "persist/parametres.h"
