// Sound cues of the speaker: every cue blocks while it plays and ends in silence.
#pragma once
#include <cstdint>

namespace tvt {

void Beep();                                   // 500 Hz for 100 ms
void PlayNote(unsigned hz, uint16_t duration); // sounds for duration div 2 ms
void CorrectTune();                            // right answer
void WrongSiren();                             // wrong answer
void PressChirp();                             // a button goes down
void ReleaseChirp();                           // a button comes up

}  // namespace tvt
