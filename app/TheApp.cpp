// The one application object of the program.

#include "app/OddsApp.h"

COddsApp theApp;
