#include "platform/lanceur.h"
