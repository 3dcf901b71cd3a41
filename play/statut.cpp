#include "play/statut.h"
