#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "Common/EnumNames.h"

namespace app::feed_animals {

// What a fridge item shows and what an animal asks for. Whether it can be eaten is the food list's
// business, not the type's.
enum class FoodType : std::int32_t {
    Pizza = 0, Toast = 1, Donut = 2, Apple = 3, Cookie = 4, Cherry = 5, Orange = 6, Tomato = 7, Waffle = 8,
    Raspberry = 9, Cheese = 10, Watermelon = 11, Present = 12, Book = 13, Palette = 14, Pyramid = 15,
    Mountain = 16, Hat = 17, Ball = 18, BoatCircle = 19, Button = 20
};

}  // namespace app::feed_animals

namespace app {

template <>
struct EnumNames<feed_animals::FoodType> {
    static constexpr std::array<std::string_view, 21> Names{
        "Pizza",     "Toast",  "Donut",      "Apple",   "Cookie",   "Cherry",   "Orange",
        "Tomato",    "Waffle", "Raspberry",  "Cheese",  "Watermelon", "Present", "Book",
        "Palette",   "Pyramid", "Mountain",  "Hat",     "Ball",     "BoatCircle", "Button"};
};

}  // namespace app
