/*
 * Holds the fixed tables from which the computer window draws its apps, foods and forms. The
 * strings do double duty: besides being shown, several also name a picture or become part of a
 * talk command. Changing one can therefore break an image or a request as well as a label.
 */
#pragma once

#include <QtGlobal>

#include <array>

namespace velmo::computersystem {

/// The six services, in the order of the start view. Each one's picture is its caption in lower case.
inline constexpr std::array AppCaptions{"Poke Food",        "Held Remove", "Exp Share",
                                        "Rotom Appliances", "Deoxys Form", "Talisman Remover"};

// A food's code is also the name of its picture, and findFood() matches it exactly, case included.
struct Food {
    /// What the talk command carries, blank and all.
    const char* code;
    const char* name;
    // The price of one piece; buyFood() divides by it, so it must stay above zero.
    qint64 price;
    const char* description;
};

// The position in this array is also the row's index in the window's counters.
inline constexpr std::array<Food, 7> Foods{{
    {"mariburger", "Mariburger", 10'000, "Duration: 6h. Heals 10hp/s."},
    {"wobburger", "Wobburger", 12'500, "Duration: 6h. Heals 15hp/s."},
    {"natburger", "Natburger", 15'000, "Duration: 6h. Heals 20hp/s."},
    {"snorburger", "Snorburger", 50'000, "Duration: 1 dia. Heals 15hp/s."},
    {"mewburger", "Mewburger", 100'000, "Duration: 1 dia. Heals 50hp/s."},
    {"french fries", "French Fries", 500, "Duration: 1h. Heals 2hp/s."},
    {"pizza", "Pizza", 1'000, "Duration: 2h. Heals 3hp/s."},
}};

// The name in lower case is both the picture and the argument of the transform command: "Heat"
// becomes "heat".
struct Form {
    const char* name;
    /// Rotom's second type; every Rotom is electric first. Empty for Deoxys.
    const char* secondType;
    const char* description;
};

// More than four entries make drawForms() use three columns, so these six fill two rows.
inline constexpr std::array<Form, 6> RotomForms{{
    {"Heat", "fire", "Se funde com um micro-ondas,\nse tornando do tipo ELECTRIC/FIRE."},
    {"Fan", "flying", "Se funde com um ventilador,\nse tornando do tipo ELECTRIC/FLYING."},
    {"Mow", "grass", "Se funde com um cortador de grama,\nse tornando do tipo ELECTRIC/GRASS."},
    {"Wash", "water", "Se funde com uma maquina de lavar,\nse tornando do tipo ELECTRIC/WATER."},
    {"Frost", "ice", "Se funde com uma geladeira,\nse tornando do tipo ELECTRIC/ICE."},
    {"Normal", "ghost", "Retornar a forma original de Rotom\ndo tipo ELECTRIC/GHOST."},
}};

// Four entries are laid out in two columns, and the empty second type hides the type pictures.
inline constexpr std::array<Form, 4> DeoxysForms{{
    {"Attack", "", "Assume posicao de ataque\nreduzindo todos os status\ne aumentando o ataque."},
    {"Defense", "", "Assume posicao de defesa\nreduzindo todos os status\ne aumentando a defesa."},
    {"Speed", "", "Assume posicao de velocidade\nreduzindo todos os status\ne aumentando a velocidade e esquiva."},
    {"Base", "", "Retorna a forma base\nneutralizando todas as mudancas de status."},
}};

} // namespace velmo::computersystem
