#include "play/regles.h"
