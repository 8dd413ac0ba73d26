// orvo-sounds: synthesises the game's sound effects into WAV files.
//   orvo-sounds [OUTPUT_FOLDER]     (default: assets/Sounds)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

using namespace sounds;

namespace {

// The name becomes the file name, and the seconds fix the length of the buffer that compose draws
// into. A tone that runs longer is cut at that length, so the two must be changed together.
struct Effect {
    const char* name;
    float seconds;
    std::function<void(Synth&)> compose;
};

// A bright bell note with a soft octave on top, the game's "reward" colour.
void Chime(Synth& s, float at, int note, float length, float gain = 1.f) {
    s.Add(Tone{.start = at,
               .length = length,
               .from = Note(note),
               .to = Note(note),
               .gain = gain,
               .wave = Wave::Bell,
               .attack = 0.004f,
               .decay = 5.f});
    // Twelve semitones up is twice the frequency. A quarter of the gain, a shorter length and a
    // faster decay make this octave fade first, leaving the bell note to ring alone.
    s.Add(Tone{.start = at,
               .length = length * 0.6f,
               .from = Note(note + 12),
               .to = Note(note + 12),
               .gain = gain * 0.25f,
               .attack = 0.002f,
               .decay = 9.f});
}

const std::vector<Effect>& Effects() {
    // The table is built on the first call and kept, so the returned reference stays valid.
    // Raising every gain of an effect alike does not make it louder, because Finish scales the
    // result; it is the balance between its parts that counts.
    static const std::vector<Effect> effects = {
        // Turning left or right: a quick upward blip.
        {"move_1", 0.14f,
         [](Synth& s) {
             // The sweep climbs about eleven semitones. With a decay of 18 the tone has fallen to
             // roughly a tenth by its end.
             s.Add(Tone{.length = 0.13f,
                        .from = 520.f,
                        .to = 980.f,
                        .gain = 1.f,
                        .wave = Wave::Triangle,
                        .decay = 18.f});
             s.Add(
                 Noise{.length = 0.05f, .gain = 0.15f, .lowpass = 6000.f, .highpass = 2000.f, .decay = 60.f});
         }},
        // Going up or down: the same blip, lower and falling, so the two directions differ.
        {"move_2", 0.14f,
         [](Synth& s) {
             // The fall spans about ten semitones, close to the climb of the blip above.
             s.Add(Tone{.length = 0.13f,
                        .from = 760.f,
                        .to = 420.f,
                        .gain = 1.f,
                        .wave = Wave::Triangle,
                        .decay = 18.f});
             s.Add(
                 Noise{.length = 0.05f, .gain = 0.15f, .lowpass = 5000.f, .highpass = 1500.f, .decay = 60.f});
         }},
        // An egg cracks open: a crackle and a popping drop.
        {"ball_destroy", 0.22f,
         [](Synth& s) {
             s.Add(
                 Noise{.length = 0.09f, .gain = 0.8f, .lowpass = 7000.f, .highpass = 1200.f, .decay = 35.f});
             // This second burst starts 25 ms into the first, which breaks the noise into a
             // crackle instead of one hiss.
             s.Add(Noise{.start = 0.025f,
                         .length = 0.06f,
                         .gain = 0.5f,
                         .lowpass = 5000.f,
                         .highpass = 900.f,
                         .decay = 50.f});
             s.Add(Tone{.length = 0.2f, .from = 950.f, .to = 260.f, .gain = 0.9f, .decay = 16.f});
         }},
        // A coin: the classic two-step ring.
        {"coin", 0.42f,
         [](Synth& s) {
             s.Add(Tone{.length = 0.09f,
                        .from = Note(14),
                        .to = Note(14),
                        .gain = 0.7f,
                        .wave = Wave::Square,
                        .decay = 4.f});
             // Starts 10 ms before the first note ends, just as that note goes through its 10 ms
             // release, so no gap is heard. It is five semitones higher and ends exactly with the
             // buffer, at 0.08 + 0.34 = 0.42 s.
             s.Add(Tone{.start = 0.08f,
                        .length = 0.34f,
                        .from = Note(19),
                        .to = Note(19),
                        .gain = 0.7f,
                        .wave = Wave::Square,
                        .decay = 7.f});
         }},
        // The last egg: a rising major arpeggio.
        {"success", 0.75f,
         [](Synth& s) {
             const int notes[] = {3, 7, 10, 15};
             // The notes start 0.09 s apart and overlap. The last begins at 0.27 s and asks for
             // 0.6 s, past the 0.75 s buffer, so Add stops it there and the fade in Finish closes
             // it.
             for (int i = 0; i < 4; ++i) Chime(s, 0.09f * float(i), notes[i], i == 3 ? 0.6f : 0.3f);
         }},
        // Running into the tail: a soft low thump with a thud of noise.
        {"impact", 0.35f,
         [](Synth& s) {
             s.Add(Tone{
                 .length = 0.34f, .from = 170.f, .to = 48.f, .gain = 1.f, .attack = 0.002f, .decay = 9.f});
             s.Add(Noise{.length = 0.12f, .gain = 0.7f, .lowpass = 1200.f, .highpass = 60.f, .decay = 25.f});
         }},
        // After the crash: a sad, sliding "wah wah wah".
        {"failed", 1.25f,
         [](Synth& s) {
             const int notes[] = {-2, -3, -4};
             for (int i = 0; i < 3; ++i) {
                 // Each note begins a semitone below the one before and sinks about a quarter of a
                 // semitone more while it sounds. A length of 0.3 s against steps of 0.28 s joins
                 // them with a short overlap.
                 s.Add(Tone{.start = 0.28f * float(i),
                            .length = 0.3f,
                            .from = Note(notes[i]),
                            .to = Note(notes[i]) * 0.985f,
                            .gain = 0.8f,
                            .wave = Wave::Triangle,
                            .attack = 0.03f,
                            .decay = 2.f});
             }
             // Takes the place of a fourth step, at 3 * 0.28 = 0.84 s, and slides down a full
             // semitone. At 6 Hz its vibrato wobbles a little over twice in 0.4 s.
             s.Add(Tone{.start = 0.84f,
                        .length = 0.4f,
                        .from = Note(-5),
                        .to = Note(-6),
                        .gain = 0.8f,
                        .wave = Wave::Triangle,
                        .attack = 0.03f,
                        .decay = 1.5f,
                        .vibrato = 0.35f});
         }},
        // The level is won: an arpeggio that lands on a full, shimmering chord.
        {"level_completed", 1.6f,
         [](Synth& s) {
             const int run[] = {-9, -5, -2, 3};
             // The last note of the run starts at 0.3 s and lasts until 0.55 s, so it is still
             // ringing when the chord enters at 0.42 s.
             for (int i = 0; i < 4; ++i) Chime(s, 0.1f * float(i), run[i], 0.25f, 0.8f);
             // Four chimes at once add eight tones. Their sum may go well beyond 1, which the
             // float buffer holds until Finish scales it down.
             for (int note : {3, 7, 10, 15}) Chime(s, 0.42f, note, 1.15f, 0.6f);
             // A bass one octave under the chord's lowest note. Its decay of 2 against the bells'
             // 5 lets it carry the end of the sound.
             s.Add(Tone{.start = 0.42f,
                        .length = 1.15f,
                        .from = Note(-9),
                        .to = Note(-9),
                        .gain = 0.5f,
                        .wave = Wave::Triangle,
                        .attack = 0.02f,
                        .decay = 2.f});
         }},
        // A new character can be bought: a quick high sparkle up and a bright chime.
        {"new_item_unlocked", 1.f,
         [](Synth& s) {
             const int run[] = {10, 14, 17, 22, 26};
             // The five notes start within 0.22 s, and the last one rings on under the two chimes
             // that enter at 0.3 s.
             for (int i = 0; i < 5; ++i) Chime(s, 0.055f * float(i), run[i], 0.22f, 0.55f);
             // These two notes lie seven semitones apart, a fifth, and fill the buffer to its end
             // at 1 s.
             Chime(s, 0.3f, 22, 0.7f, 0.8f);
             Chime(s, 0.3f, 15, 0.7f, 0.6f);
         }},
        // One step of the revive countdown: a short wooden tick.
        {"count", 0.15f,
         [](Synth& s) {
             s.Add(Tone{.length = 0.14f,
                        .from = 1250.f,
                        .to = 1150.f,
                        .gain = 1.f,
                        .attack = 0.001f,
                        .decay = 30.f});
             // Twice the frequencies of the tone above at a quarter of its gain, and gone sooner,
             // so it colours the start of the tick.
             s.Add(Tone{.length = 0.08f,
                        .from = 2500.f,
                        .to = 2300.f,
                        .gain = 0.25f,
                        .attack = 0.001f,
                        .decay = 50.f});
         }},
        // The countdown ran out: three slow falling minor notes.
        {"game_over", 1.3f,
         [](Synth& s) {
             const int notes[] = {-5, -9, -12};
             for (int i = 0; i < 3; ++i) {
                 // The steps go down four and then three semitones, which spells a minor chord
                 // from the top. The last note is longer and reaches the end of the buffer at 0.6
                 // + 0.7 = 1.3 s.
                 s.Add(Tone{.start = 0.3f * float(i),
                            .length = i == 2 ? 0.7f : 0.34f,
                            .from = Note(notes[i]),
                            .to = Note(notes[i]),
                            .gain = 0.8f,
                            .wave = Wave::Square,
                            .attack = 0.01f,
                            .decay = 3.f});
             }
         }},
        // A skin bought: a happy two-note "bloop" up.
        {"select", 0.32f,
         [](Synth& s) {
             s.Add(Tone{.length = 0.1f,
                        .from = Note(10),
                        .to = Note(10),
                        .gain = 0.8f,
                        .wave = Wave::Triangle,
                        .decay = 10.f});
             // Enters five semitones above the first note, while that one is releasing, and slides
             // up two more.
             s.Add(Tone{.start = 0.08f,
                        .length = 0.24f,
                        .from = Note(15),
                        .to = Note(17),
                        .gain = 0.8f,
                        .wave = Wave::Triangle,
                        .decay = 9.f});
         }},
        // A button press in menus.
        {"tap", 0.06f,
         [](Synth& s) {
             s.Add(Tone{.length = 0.05f,
                        .from = 1800.f,
                        .to = 1300.f,
                        .gain = 0.8f,
                        .attack = 0.001f,
                        .decay = 70.f});
             // A decay of 200 brings this click down to about a twentieth within its 15 ms.
             s.Add(Noise{
                 .length = 0.015f, .gain = 0.3f, .lowpass = 8000.f, .highpass = 3000.f, .decay = 200.f});
         }},
    };
    return effects;
}

}  // namespace

int main(int argc, char** argv) {
    // The default is relative to the folder the program is started from.
    const std::filesystem::path folder = argc > 1 ? argv[1] : "assets/Sounds";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const Effect& e : Effects()) {
        // A new Synth for each effect restarts the noise from the same state, so a file does not
        // depend on the order of the table.
        Synth synth(e.seconds);
        e.compose(synth);
        const auto file = folder / (std::string(e.name) + ".wav");
        // The default peak gives the effects the same maximum level. The first failure ends the
        // run, and files already written stay.
        if (!WriteWav(file, synth.Finish())) {
            std::fprintf(stderr, "orvo-sounds: could not write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
