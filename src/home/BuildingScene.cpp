#include "home/BuildingScene.h"
