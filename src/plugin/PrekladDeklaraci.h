// The captions held in the declarations follow the user's language: after a
// change of language they are written again from their messages, or from the
// host's captions of the host attributes they stand for.
#pragma once

namespace plg {

class Tarvos;

void PrelozDeklarace(const Tarvos& tarvos);

// The limits of the host's columns hold for the compiled-in captions whatever
// language the user has: checked in the built-in language, which must be the
// active one, leaving the declarations as they were.
void KontrolujVestavenePopisky();

}  // namespace plg
