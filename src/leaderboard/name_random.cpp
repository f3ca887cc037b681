/*
 * Maps a NameRandom value to its display text through a constant table, using the value as the
 * index. Leaderboard generation casts a random number to NameRandom and converts it here, so the
 * position of a name decides which draw yields it. Inserting, removing or moving a name therefore
 * changes the entries that a given seed produces, and the table has to stay in step with the
 * enumeration. The table is not in alphabetical order throughout: the names from "Alonzo" on
 * follow "Guy".
 */
#include "leaderboard/name_random.h"

#include <array>

namespace game::leaderboard {
namespace {
// Indexed by member value.
constexpr std::array<std::string_view, kNameRandomCount> kNames{
    "Aaron",    "Abdul",     "Abe",       "Abel",      "Abraham",   "Abram",      "Adalberto",
    "Adam",     "Adan",      "Adolfo",    "Blaine",    "Blair",     "Blake",      "Bo",
    "Bob",      "Bobbie",    "Bobby",     "Booker",    "Boris",     "Boyce",      "Boyd",
    "Brad",     "Caleb",     "Calvin",    "Cameron",   "Carey",     "Carl",       "Carlo",
    "Carlos",   "Carlton",   "Carmelo",   "Carmen",    "Carmine",   "Carol",      "Carrol",
    "Chet",     "Chi",       "Chong",     "Chris",     "Christian", "Christoper", "Christopher",
    "Chuck",    "Chung",     "Clair",     "Clarence",  "Clark",     "Claud",      "Claude",
    "Claudio",  "Clay",      "Demetrius", "Denis",     "Dennis",    "Denny",      "Denver",
    "Deon",     "Derek",     "Derick",    "Derrick",   "Deshawn",   "Desmond",    "Devin",
    "Devon",    "Dewayne",   "Dewey",     "Dorsey",    "Doug",      "Douglas",    "Douglass",
    "Doyle",    "Drew",      "Duane",     "Dudley",    "Duncan",    "Dustin",     "Dusty",
    "Dwain",    "Dwayne",    "Dwight",    "Dylan",     "Edmund",    "Edmundo",    "Eduardo",
    "Edward",   "Edwardo",   "Edwin",     "Efrain",    "Efren",     "Elbert",     "Elden",
    "Eldon",    "Eldridge",  "Eli",       "Elias",     "Elijah",    "Erik",       "Erin",
    "Ernest",   "Ernesto",   "Ernie",     "Errol",     "Ervin",     "Erwin",      "Esteban",
    "Ethan",    "Eugene",    "Eugenio",   "Eusebio",   "Evan",      "Everett",    "Everette",
    "Ezekiel",  "Ezequiel",  "Ezra",      "Fletcher",  "Florencio", "Florentino", "Floyd",
    "Forest",   "Forrest",   "Foster",    "Frances",   "Francesco", "Francis",    "Francisco",
    "Frank",    "Fabian",    "Faustino",  "Fausto",    "Federico",  "Felipe",     "Felix",
    "Felton",   "Ferdinand", "Fermin",    "Fernando",  "Fidel",     "Filiberto",  "Frankie",
    "Franklin", "Franklyn",  "Fred",      "Freddie",   "Freddy",    "Frederic",   "Frederick",
    "Fredric",  "Fredrick",  "Freeman",   "Fritz",     "Garland",   "Garret",     "Garrett",
    "Garry",    "Garth",     "Gary",      "Gaston",    "Gavin",     "Gayle",      "Gaylord",
    "Genaro",   "Gene",      "Geoffrey",  "George",    "Gerald",    "Geraldo",    "Gerard",
    "Gerardo",  "German",    "Gerry",     "Gil",       "Gilbert",   "Gilberto",   "Gino",
    "Giovanni", "Giuseppe",  "Glen",      "Glenn",     "Gonzalo",   "Gordon",     "Grady",
    "Graham",   "Graig",     "Grant",     "Granville", "Greg",      "Gregg",      "Gregorio",
    "Gregory",  "Grover",    "Guadalupe", "Guillermo", "Gus",       "Gustavo",    "Guy",
    "Alonzo",   "Alphonse",  "Alphonso",  "Alton",     "Alva",      "Alvaro",     "Alvin",
    "Amado",    "Ambrose",   "Amos",      "Anderson",  "Andre",     "Andrea",     "Andreas",
    "Andres",   "Andrew",    "Andy",      "Angel",     "Angelo",    "Anibal",     "Anthony",
    "Antione",
};
}  // namespace

// The view refers to a string literal, so it stays valid for the whole run and callers may keep it
// without copying. For example, value 0 gives "Aaron" and value 7 gives "Adam", the first name of
// the table's second row.
std::string_view ToString(NameRandom name) {
    const auto value = static_cast<std::int32_t>(name);
    // An enumeration variable can hold a number that matches no member, since callers cast
    // integers to it. Both ends are tested before the conversion to std::size_t, which would turn
    // a negative value into a huge index; such values give an empty view.
    if (value < 0 || value >= kNameRandomCount) return {};
    return kNames[static_cast<std::size_t>(value)];
}

}  // namespace game::leaderboard
