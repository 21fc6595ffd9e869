#pragma once

#include <cstdint>

/// Who comes to the counter. The values from 100 on are groups: any customer of that group will do.
enum class CustomerType : int32_t {
    Boy = 0,
    Girl = 1,
    Man = 2,
    Woman = 3,
    HarryBoy = 4,
    Vampire = 5,
    Witch = 6,
    ZombieBoy = 7,
    ZombieGirl = 8,
    Any = 100, ///< everyone
    AnyCommon = 101, ///< Boy to Woman
    AnyHorrible = 102, ///< HarryBoy and Vampire to ZombieGirl
    AnyUndead = 103, ///< Vampire to ZombieGirl
};
