#pragma once

// Every record that the databases hold, for the classes that hand out all of them.
#include "Services/Model/Achievement.h"
#include "Services/Model/AppStoreItem.h"
#include "Services/Model/Collection.h"
#include "Services/Model/DataVersion.h"
#include "Services/Model/FBFriend.h"
#include "Services/Model/FBGiftNotification.h"
#include "Services/Model/Item.h"
#include "Services/Model/Level.h"
#include "Services/Model/Room.h"
#include "Services/Model/Trophy.h"
