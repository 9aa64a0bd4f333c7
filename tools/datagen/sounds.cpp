// The game's sounds, synthesised: 16-bit mono PCM RIFF WAVE files with the extension ".wst".

#include "content.h"

#include <QtEndian>
#include <QtMath>

#include <vector>

using namespace gen;

namespace {

constexpr int kRate = 22050;
using Wave = std::vector<double>;

Wave silence(double seconds) {
    return Wave(size_t(seconds * kRate), 0.0);
}

// Adds `part` into `into` starting at `at` seconds, growing it as needed.
void mixIn(Wave& into, const Wave& part, double at, double gain = 1.0) {
    const size_t start = size_t(at * kRate);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += part[i] * gain;
}

double envelope(double t, double length, double attack, double release) {
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return qMax(0.0, (length - t) / release);
    return 1.0;
}

// A tone with a few harmonics and an exponential decay (bell, marimba, pluck-like).
Wave tone(double freq, double length, double decay, std::initializer_list<double> harmonics,
          double attack = 0.005) {
    Wave w(size_t(length * kRate));
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        int n = 1;
        for (double h : harmonics)
            v += h * qSin(2 * M_PI * freq * n++ * t);
        w[i] = v * qExp(-t * decay) * envelope(t, length, attack, 0.02);
    }
    return w;
}

// A tone gliding from f0 to f1, with vibrato.
Wave glide(double f0, double f1, double length, double vibrato,
           std::initializer_list<double> harmonics) {
    Wave w(size_t(length * kRate));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate, x = t / length;
        const double f = f0 + (f1 - f0) * x + vibrato * f0 * qSin(2 * M_PI * 6 * t);
        phase += 2 * M_PI * f / kRate;
        double v = 0;
        int n = 1;
        for (double h : harmonics)
            v += h * qSin(phase * n++);
        w[i] = v * envelope(t, length, 0.02, 0.08);
    }
    return w;
}

// A voice-like sound: a pulse train through vowel formants, the vowel moving from `a` to `b`.
struct Vowel {
    double f1, f2, f3;
};
Wave voice(double pitch0, double pitch1, double length, Vowel a, Vowel b, double nasal = 0.0,
           bool syllables = false) {
    Wave w(size_t(length * kRate));
    double phase = 0;
    // Two-pole resonators per formant.
    double y1[3] = {0, 0, 0}, y2[3] = {0, 0, 0};
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate, x = t / length;
        const double pitch =
            pitch0 + (pitch1 - pitch0) * x + pitch0 * 0.02 * qSin(2 * M_PI * 5 * t);
        phase += pitch / kRate;
        const double pulse = phase >= 1.0 ? 1.0 : 0.0;
        if (phase >= 1.0)
            phase -= 1.0;
        const double mixv = qBound(0.0, (x - 0.3) / 0.4, 1.0);
        const double f[3] = {a.f1 + (b.f1 - a.f1) * mixv, a.f2 + (b.f2 - a.f2) * mixv,
                             a.f3 + (b.f3 - a.f3) * mixv};
        const double gains[3] = {1.0, 0.6 * (1 - nasal), 0.25 * (1 - nasal)};
        double out = 0;
        for (int k = 0; k < 3; ++k) {
            const double bw = 90 + 40 * k;
            const double r = qExp(-M_PI * bw / kRate);
            const double c = 2 * r * qCos(2 * M_PI * f[k] / kRate);
            const double y = pulse + c * y1[k] - r * r * y2[k];
            y2[k] = y1[k];
            y1[k] = y;
            out += y * gains[k];
        }
        // Two syllables: the voice dips where "l" joins the vowels.
        const double dip = syllables ? 1.0 - 0.65 * qExp(-qPow((x - 0.42) / 0.07, 2)) : 1.0;
        w[i] = out * dip * envelope(t, length, 0.04, 0.12);
    }
    return w;
}

Wave pluck(Rng& rng, double freq, double length) {
    // Karplus-Strong string with a soft start.
    const size_t period = size_t(kRate / freq);
    std::vector<double> line(period);
    for (double& v : line)
        v = rng.range(-1, 1);
    Wave w(size_t(length * kRate));
    size_t pos = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const size_t next = (pos + 1) % period;
        const double v = 0.5 * (line[pos] + line[next]) * 0.996;
        w[i] = line[pos];
        line[pos] = v;
        pos = next;
    }
    // Smooth the pick noise a little.
    for (size_t i = 1; i < w.size(); ++i)
        w[i] = 0.6 * w[i] + 0.4 * w[i - 1];
    return w;
}

Wave noiseBurst(Rng& rng, double length, double decay, double brightness) {
    Wave w(size_t(length * kRate));
    double low = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate;
        low += brightness * (rng.range(-1, 1) - low);
        w[i] = low * qExp(-t * decay);
    }
    return w;
}

Wave applause(Rng& rng, double length, int claps) {
    Wave w = silence(length);
    for (int i = 0; i < claps; ++i) {
        const double at = rng.range(0, length - 0.08);
        // Fewer claps towards the end.
        if (rng.uniform() < at / length * 0.7)
            continue;
        mixIn(w, noiseBurst(rng, 0.05, 90, rng.range(0.35, 0.7)), at, rng.range(0.4, 1.0));
    }
    return w;
}

double midi(int note) {
    return 440.0 * qPow(2.0, (note - 69) / 12.0);
}

Wave bell(int note, double length) {
    return tone(midi(note), length, 3.2, {1.0, 0.0, 0.35, 0.0, 0.18, 0.0, 0.08});
}

Wave marimba(int note, double length) {
    return tone(midi(note), length, 9.0, {1.0, 0.0, 0.0, 0.25});
}

// Normalises to one loudness (RMS), keeps peaks below full scale and fades both ends.
QByteArray toWave(Wave w) {
    double sum = 0;
    for (double v : w)
        sum += v * v;
    const double rms = qSqrt(sum / qMax<size_t>(1, w.size()));
    double gain = rms > 0 ? 0.16 / rms : 0;
    double peak = 0;
    for (double v : w)
        peak = qMax(peak, qAbs(v * gain));
    if (peak > 0.89)
        gain *= 0.89 / peak;
    const size_t fadeIn = size_t(0.004 * kRate), fadeOut = size_t(0.03 * kRate);
    QByteArray data;
    data.resize(qsizetype(w.size() * 2));
    for (size_t i = 0; i < w.size(); ++i) {
        double v = w[i] * gain;
        if (i < fadeIn)
            v *= double(i) / fadeIn;
        if (i + fadeOut > w.size())
            v *= double(w.size() - i) / fadeOut;
        const qint16 s = qint16(qBound(-32767.0, qRound(v * 32767.0) * 1.0, 32767.0));
        qToLittleEndian(s, data.data() + i * 2);
    }
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    u32(quint32(36 + data.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(quint32(data.size()));
    out.append(data);
    return out;
}

} // namespace

void writeSounds(Tree& tree) {
    auto save = [&tree](const char* name, const Wave& w) {
        tree.saveBytes(QStringLiteral("KXX/Ton/%1.wst").arg(QLatin1String(name)), toWave(w));
    };
    Rng rng(1234);

    // Title tune: a bright rising melody with a closing chord.
    {
        Wave w = silence(2.2);
        const int melody[] = {60, 64, 67, 72, 71, 72, 76, 79};
        const double at[] = {0.0, 0.16, 0.32, 0.48, 0.72, 0.88, 1.04, 1.2};
        for (int i = 0; i < 8; ++i)
            mixIn(w, bell(melody[i], 0.6), at[i], 0.8);
        for (int n : {72, 76, 79, 84})
            mixIn(w, bell(n, 1.0), 1.2, 0.35);
        save("Titel", w);
    }
    // Eight card sounds: a soft swish and a short wooden note, each on its own pitch.
    {
        const int notes[8] = {72, 74, 76, 79, 81, 84, 86, 88};
        for (int i = 0; i < 8; ++i) {
            Wave w = noiseBurst(rng, 0.09, 40, 0.25);
            mixIn(w, marimba(notes[i], 0.22), 0.03, 2.0);
            const QByteArray name = "Karte" + QByteArray::number(i + 1);
            save(name.constData(), w);
        }
    }
    // Joker: a sliding "wah-wah" downwards.
    {
        Wave w = glide(midi(62), midi(55), 0.45, 0.03, {1.0, 0.5, 0.3, 0.15});
        mixIn(w, glide(midi(55), midi(47), 0.7, 0.05, {1.0, 0.5, 0.3, 0.15}), 0.42);
        save("Joker", w);
    }
    // Bonus: applause with a rising chime. Pair: short applause.
    {
        Wave w = applause(rng, 1.6, 320);
        for (int i = 0; i < 4; ++i)
            mixIn(w, bell(79 + i * 4, 0.5), i * 0.09, 0.25);
        save("APPLAUS1", w);
        save("APPLAUS2", applause(rng, 1.0, 200));
    }
    // Unequal: two soft low notes going down.
    {
        Wave w = tone(midi(57), 0.25, 8, {1.0, 0.2});
        mixIn(w, tone(midi(53), 0.35, 7, {1.0, 0.2}), 0.2);
        save("Ungleich", w);
    }
    // Game end: a short fanfare.
    {
        Wave w = silence(1.8);
        const int notes[] = {67, 67, 67, 72, 76, 79};
        const double at[] = {0.0, 0.13, 0.26, 0.42, 0.62, 0.82};
        for (int i = 0; i < 6; ++i)
            mixIn(w,
                  tone(midi(notes[i]), i == 5 ? 0.95 : 0.3, i == 5 ? 2.5 : 6,
                       {1.0, 0.6, 0.4, 0.2, 0.1}),
                  at[i]);
        mixIn(w, tone(midi(60), 0.95, 2.5, {1.0, 0.5}), 0.82, 0.5);
        save("SpielEnde", w);
    }
    // "Mmh": a contented hum.
    save("Mmh", voice(180, 240, 0.55, {250, 1000, 2200}, {280, 900, 2200}, 0.8));
    // Off: a falling whistle.
    save("OFF", glide(midi(84), midi(60), 0.6, 0.0, {1.0, 0.15}));
    // "Halloo" (long) and "Hallo" (short): a friendly voice from "a" to "o".
    // A breath of "h" before the voice.
    auto hallo = [&rng](double p0, double p1, double length) {
        Wave w = noiseBurst(rng, 0.09, 25, 0.5);
        for (double& v : w)
            v *= 0.25;
        mixIn(w, voice(p0, p1, length, {750, 1250, 2600}, {450, 800, 2500}, 0.0, true), 0.05);
        return w;
    };
    save("Halloo", hallo(210, 290, 0.9));
    save("Hallo", hallo(230, 270, 0.5));
    // Guitar: a plucked chord.
    {
        Wave w = silence(1.6);
        const int chord[] = {52, 59, 64, 68, 71, 76};
        for (int i = 0; i < 6; ++i)
            mixIn(w, pluck(rng, midi(chord[i]), 1.5), i * 0.025, 0.7);
        save("Gitarre", w);
    }
    // Ding: one clear bell.
    save("Ding", tone(midi(88), 1.0, 3.0, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
}
