/*
 * Turns text recipes into WAV files and bakes again only those whose text has changed. Recipe
 * files are split into named sounds; a sound's first line sets tempo and finish, and each later
 * line becomes a Layer that plays its phrase into a shared Mixdown. Reverb, looping and levelling
 * follow once all layers are in. A stamp in the cache folder records the text that each output was
 * made from.
 */
#include "SoundRecipe.hpp"

#include "Mixdown.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <random>
#include <set>

namespace bake {

namespace {

// One sound, named after its file and the word after "sound", as in "file/name".
struct Recipe {
    std::string name;
    std::string text;  ///< The "sound" line and the layers below it, without comments.
};

/// The settings of one line. Each is taken once, so that whatever is left over is a misspelling.
class Options {
public:
    explicit Options(std::vector<std::string>& words) { TakeSettings(words, settings_); }

    // Extracting removes the setting, which is how ExpectNoMore finds the leftovers. The fallback
    // is not checked against `least`, so a tempo may default to 0 although a written one must be
    // at least 1.
    float Take(const std::string& key, float fallback, float least = 0) {
        const auto setting = settings_.extract(key);
        if (!setting) {
            return fallback;
        }
        const float value = ParseNumber(setting.mapped());
        if (value < least) {
            throw Error(fmt::format("{} cannot be under {}", key, least));
        }
        return value;
    }

    // Call this after the last Take, or valid settings would be reported as unknown.
    void ExpectNoMore() const {
        if (!settings_.empty()) {
            throw Error("no setting is called " + settings_.begin()->first);
        }
    }

private:
    Settings settings_;
};

/// Hertz, or a note such as C5, F#4, Bb3 or Ep4 (koron: a quarter tone flat).
float ParsePitch(std::string_view text) {
    // A letter's position is its distance from C in semitones, with dots for the black keys.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    constexpr float kSemitonesToA4 = 57;
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::max(1.0f, ParseNumber(text));
    }
    const char sign = text.size() > 1 ? text[1] : ' ';
    const float accidental = sign == '#' ? 1 : sign == 'b' ? -1 : sign == 'p' ? -0.5f : 0;
    const float octave = ParseNumber(text.substr(accidental == 0 ? 1 : 2));
    // A4 gives 9 + 48 - 57 = 0, so 440 Hz. C5 gives 0 + 60 - 57 = 3, about 523 Hz.
    return 440 *
           std::exp2((static_cast<float>(kSemitones.find(text[0])) + accidental + 12 * octave - kSemitonesToA4) / 12);
}

/// One line of a recipe: a voice playing a phrase.
class Layer {
public:
    Layer(std::vector<std::string> words, float beat, float defaultStep) {
        // Takes the settings out of the words first, leaving the voice's name and then the phrase.
        Options options(words);
        voice_ = FindVoice(words.empty() ? "" : words.front());
        // Bars are only for the reader; left in, each would use up a step.
        std::copy_if(words.begin() + 1, words.end(), std::back_inserter(phrase_),
                     [](const auto& word) { return word != "|"; });
        // Start and step are given in beats and kept in seconds, while length and attack are not
        // scaled by the beat.
        start_ = options.Take("at", 0) * beat;
        step_ = options.Take("step", defaultStep) * beat;
        length_ = options.Take("len", 0);
        attack_ = options.Take("attack", 0);
        gain_ = options.Take("gain", 1);
        fade_ = options.Take("fade", 1);
        pan_ = std::min(options.Take("pan", 0, -1), 1.0f);
        // Given in semitones and kept as a frequency factor: 12 becomes 2.
        transpose_ = std::exp2(options.Take("shift", 0, -48) / 12);
        repeats_ = static_cast<int>(options.Take("repeat", 1));
        scatter_ = options.Take("scatter", 0);
        options.ExpectNoMore();
    }

    // Plays the phrase word by word, where "." is a rest and "-" holds the note before it. Each
    // word takes one step, whether it sounds or not.
    void Play(Mixdown& mix) {
        float time = start_;
        for (int round = 0; round < repeats_; ++round) {
            for (auto word = phrase_.begin(); word != phrase_.end(); ++word, time += step_) {
                if (*word != "." && *word != "-") {
                    // The note lasts until the next word that is not a hold: in "C4 - - E4" the
                    // first one gets three steps.
                    const auto next =
                        std::find_if(word + 1, phrase_.end(), [](const auto& other) { return other != "-"; });
                    PlayWord(*word, time, step_ * static_cast<float>(next - word), mix);
                    // Fading builds up over the whole layer and is not reset between repeats.
                    gain_ *= fade_;
                }
            }
        }
    }

private:
    static constexpr float kTremoloInterval = 0.078f;
    static constexpr float kTremoloGain = 0.4f;
    static constexpr float kSoftGain = 0.5f;
    static constexpr float kUnevenness = 0.1f;
    static constexpr float kLegato = 0.06f;

    void PlayWord(std::string_view word, float time, float duration, Mixdown& mix) {
        const bool tremolo = word.ends_with('~');
        const bool soft = word.ends_with('\'');
        word.remove_suffix(tremolo || soft ? 1 : 0);
        // A plus sign joins the notes of a chord, and ">" makes a note glide from one pitch to
        // another. Without ">", front and back are the same word, so the pitch holds still.
        for (const std::string& glide : Split(word, '+')) {
            const auto ends = Split(glide, '>');
            const float tuning = transpose_ * std::exp2(scatter_ * Wander());
            const Note note{ParsePitch(ends.front()) * tuning, ParsePitch(ends.back()) * tuning,
                            length_ > 0 ? length_ : duration + kLegato, attack_};
            Strike(note, time, soft ? kSoftGain : 1, mix);
            // Strikes again until just before the note's end: a duration of 0.5 adds five strikes,
            // the last at about 0.39.
            for (float delay = kTremoloInterval; tremolo && delay < duration - kTremoloInterval;
                 delay += kTremoloInterval) {
                Strike(note, time + delay + kUnevenness * kTremoloInterval * Wander(), kTremoloGain, mix);
            }
        }
    }

    void Strike(const Note& note, float time, float gain, Mixdown& mix) {
        // Samples are kept for each distinct note, so repeats and tremolo strikes synthesize it
        // once.
        auto [entry, isNew] = played_.try_emplace(note);
        if (isNew) {
            entry->second = voice_(note);
        }
        if (scatter_ > 0) {
            // Scatter can only delay a strike, by up to one step, so none falls before its place.
            time += step_ * std::abs(Wander());
        }
        const float pan = std::clamp(pan_ + scatter_ * Wander(), -1.0f, 1.0f);
        mix.Add(entry->second, time, gain * gain_ * (1 + kUnevenness * Wander()), pan);
    }

    /// From -1 to 1, and the same on every machine.
    float Wander() { return static_cast<float>(random_() % 2001) / 1000 - 1; }

    Voice voice_;
    std::vector<std::string> phrase_;
    float start_, step_, length_, attack_, gain_, fade_, pan_, transpose_, scatter_;
    int repeats_;
    std::map<Note, Samples> played_;
    // Default-seeded, so each layer draws the same sequence. Adding, removing or reordering calls
    // to Wander changes how existing sounds come out.
    std::mt19937 random_;
};

std::string Synthesize(const Recipe& recipe) {
    constexpr float kDefaultPeak = 0.5f;
    constexpr float kEffectStep = 0.07f;
    constexpr float kEighthNote = 0.5f;
    const auto lines = Split(Trim(recipe.text), '\n');
    auto header = Words(lines.front());
    Options options(header);
    const float tempo = options.Take("tempo", 0, 1);
    // At tempo 120 a beat is 0.5 seconds and the default step 0.25. Without a tempo a beat is one
    // second, so settings in beats read as seconds.
    const float beat = tempo > 0 ? 60 / tempo : 1;
    const float loop = options.Take("loop", 0, 0.01f) * beat;
    const float reverb = options.Take("reverb", 0);
    const float peak = options.Take("peak", kDefaultPeak);
    options.ExpectNoMore();

    Mixdown mix;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        Layer(Words(*line), beat, tempo > 0 ? kEighthNote : kEffectStep).Play(mix);
    }
    // Reverb comes before looping, so that its tail is folded onto the start as well. The level is
    // set last, because both steps change the peak.
    if (reverb > 0) {
        mix.AddReverb(reverb);
    }
    if (loop > 0) {
        mix.MakeLoop(loop);
    }
    mix.Normalize(peak);
    // A loop keeps its exact length, even where it ends in silence.
    if (loop == 0) {
        mix.TrimSilence();
    }
    return mix.ToWave();
}

void ReadRecipes(const fs::path& file, std::vector<Recipe>& recipes) {
    // The list is shared between files, so this count stops a file's opening lines from joining
    // the previous file's last sound.
    const size_t before = recipes.size();
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        const auto words = Words(line);
        if (words.empty() || line.starts_with('#')) {
            continue;
        }
        if (words[0] == "sound" && words.size() > 1) {
            recipes.push_back({file.stem().string() + "/" + words[1], line});
        } else if (recipes.size() == before) {
            throw Error(fmt::format("{}: \"{}\" belongs to no sound", file.string(), line));
        } else {
            // A line that starts with a bar carries on the phrase above it.
            recipes.back().text += (line.starts_with('|') ? " " : "\n") + line;
        }
    }
}

}  // namespace

void BakeSounds(const fs::path& soundFolder, const fs::path& outFolder, const fs::path& cacheFolder) {
    std::vector<Recipe> recipes;
    for (const fs::path& file : FilesBelow(soundFolder)) {
        if (file.extension() == ".sounds") {
            ReadRecipes(file, recipes);
        }
    }

    std::set<fs::path> outputs;
    for (const Recipe& recipe : recipes) {
        // Duplicates are refused before any file is removed or written.
        if (!outputs.insert(outFolder / (recipe.name + ".wav")).second) {
            throw Error("two sounds are called " + recipe.name);
        }
    }
    // Removes whatever no recipe produces, such as the output of a deleted sound, so the folder
    // must hold nothing else.
    for (const fs::path& file : FilesBelow(outFolder)) {
        if (!outputs.contains(file)) {
            fs::remove(file);
        }
    }

    ForEachInParallel(recipes.size(), [&](size_t i) {
        const Recipe& recipe = recipes[i];
        const fs::path output = outFolder / (recipe.name + ".wav");
        const fs::path stamp = cacheFolder / recipe.name;
        // Comments are not part of the text, so editing them does not cause a new bake.
        if (!fs::exists(output) || !fs::exists(stamp) || ReadFile(stamp) != Fingerprint(recipe.text)) {
            WriteFile(output, Within("sound " + recipe.name, [&] { return Synthesize(recipe); }));
            // Written after the sound, so a bake that stops in between leaves the old stamp and is
            // repeated next time.
            WriteFile(stamp, Fingerprint(recipe.text));
        }
    });
}

}  // namespace bake
