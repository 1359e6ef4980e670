#include "tvtutor/toolkit/sound.h"

#include "platform/platform.h"

namespace tvt {

namespace {
struct Note { uint16_t hz, duration; };
// The right-answer tune: (frequency, duration argument); heard for duration / 2 ms.
constexpr Note kCorrectTune[] = {
    {330, 600}, {392, 600}, {262, 300}, {440, 900}, {294, 300},
    {330, 300}, {350, 300}, {392, 300}, {440, 300}, {294, 1200},
};
static_assert(sizeof(kCorrectTune) / sizeof(kCorrectTune[0]) == 10);
}  // namespace

void Beep() {
  platform::Tone(500);
  platform::Delay(100);
  platform::NoTone();
}

void PlayNote(unsigned hz, uint16_t duration) {
  platform::Tone(hz);
  platform::Delay(duration / 2);
  platform::NoTone();
}

void CorrectTune() {
  for (const Note& n : kCorrectTune) PlayNote(n.hz, n.duration);
}

void WrongSiren() {
  for (unsigned f = 500; f <= 1500; ++f) {
    platform::Tone(f);
    platform::Delay(1);
  }
  for (unsigned f = 1500; f >= 500; --f) {
    platform::Tone(f);
    platform::Delay(1);
  }
  platform::NoTone();
}

// The clicks: 1901 frequency changes with no pause between them, rendered as one sweep.
void PressChirp() {
  platform::Sweep(100, 2000);
  platform::NoTone();
}

void ReleaseChirp() {
  platform::Sweep(2000, 100);
  platform::NoTone();
}

}  // namespace tvt
