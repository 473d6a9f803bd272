// The netlist, line by line: a comment on what it holds, the source, the parts in the order of
// the schematic, the op-amp, the sweep on the circuit's own band and the measurements.
#include "analysis/netlist.h"

#include "analysis/opamp.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace analysis {

namespace {

// A number in the shortest text that reads back as the same value.
template <typename Number>
std::string Shortest(Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

// A number to the given significant digits.
std::string Digits(double value, int digits) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, digits);
    return {buffer, result.ptr};
}

std::string Figure(double value) { return Digits(value, 6); }

// The .ac line and its comment. The .meas lines interpolate linearly between points and MAX
// takes the largest point: a step of B/200 on a linear scale puts the −3 dB points and the
// peak within 1e-4, with the peak itself a point of the sweep.
std::string Sweep(const Response& r) {
    const double centre = r.fPeak;
    const double step = r.B / 200;
    if (r.Q >= 5 && centre > 0 && step > 0 && std::isfinite(centre + 1000 * step)) {
        const double below = std::min(1000.0, std::floor(0.99 * centre / step));
        const double fStart = centre - below * step, fStop = centre + 1000 * step;
        // Enough digits for the bounds to hold the peak on the grid to 1/100 of a step.
        const double wanted =
            std::floor(std::log10(fStop)) - std::floor(std::log10(step / 100)) + 1;
        const int digits = wanted >= 6 ? (wanted <= 17 ? static_cast<int>(wanted) : 17) : 6;
        const int points = static_cast<int>(below) + 1001;
        return "* analisi AC: " + Shortest(points) +
               " punti lineari, fino a 5 B per lato del picco a " + Figure(centre) +
               " Hz\n.ac lin " + Shortest(points) + " " + Digits(fStart, digits) + " " +
               Digits(fStop, digits) + "\n";
    }
    return "* analisi AC: 500 punti per decade, due decadi per lato del picco a " + Figure(centre) +
           " Hz\n.ac dec 500 " + Figure(centre / 100) + " " + Figure(centre * 100) + "\n";
}

// The response the netlist's circuit gives; the ideal one where the op-amp leaves no band.
Response CircuitResponse(const Parts& p, const OpAmp& opAmp) {
    const Response r = ResponseOf(p, opAmp);
    const bool band = std::isfinite(r.fPeak) && r.fPeak > 0 && std::isfinite(r.B) && r.B > 0 &&
                      std::isfinite(r.gain) && std::isfinite(r.Q);
    return band ? r : IdealResponse(p);
}

}  // namespace

std::string SpiceNumber(double value) { return Shortest(value); }

namespace {

// "U1 TL072 (DIP-8), ", nothing when no part is named.
std::string OpAmpName(const OpAmpPart& u) {
    if (!u.part)
        return "";
    return "U1 " + std::string(u.part->part) + " (" + std::string(u.part->package.CaseName()) +
           "), ";
}

std::string PinNumberOf(const OpAmpPart& u, int unit, PinFunction function) {
    for (const Pin& pin : u.pins)
        if (pin.unit == unit && pin.function == function)
            return Shortest(pin.number);
    return "?";
}

}  // namespace

std::string Netlist(const BenchCircuit& c, SpiceDialect dialect) {
    const Parts& p = c.parts;
    const OpAmp& model = c.opAmp.model;
    const Response r = CircuitResponse(p, model);
    const auto n = [](double value) { return SpiceNumber(value); };
    const bool ngspice = dialect == SpiceDialect::Ngspice;
    const bool single = c.single.has_value();

    std::string text = "* Passa Banda: passa banda a reazione multipla, fo = " + Figure(r.fo) +
                       " Hz, B = " + Figure(r.B) + " Hz, Q = " + Figure(r.Q) + ", A = " +
                       Figure(r.gainDb) + " dB\n";
    text += "* nodi: in sorgente; mid R1, R2, C1, C2; inv ingresso invertente; out uscita";
    text += single ? "; vcc alimentazione; ref ingresso non invertente; load carico\n"
                   : "; vpos V+; vneg V-\n";
    if (!ngspice) {
        text += "* dialetto LTspice non verificato: righe .ac, .save e .meas mai provate in "
                "LTspice\n";
    }
    text += "Vin in 0 AC 1\n";
    const auto element = [&](const Element& e) {
        text += std::string(e.reference) + " " + std::string(e.a) + " " + std::string(e.b) + " " +
                n(e.value) + "\n";
    };
    for (const Element& e : c.elements) {
        if (e.role != Role::Filter)
            continue;
        element(e);
        // Where R2's line would be, a comment says it is left open.
        if (c.r2Open && e.reference == "R1")
            text += "* R2 aperta (non necessaria)\n";
    }
    if (single) {
        text += "* alimentazione singola " + Figure(c.supply.volts) +
                " V: ingresso non invertente a V/2 (Rb1, Rb2, Cb), uscita a V/2, al carico "
                "tramite Co\n";
        text += "Vcc vcc 0 DC " + n(c.supply.volts) + "\n";
    } else {
        text += "* alimentazione duale +-" + Figure(c.supply.volts) + " V\n";
        text += "Vpos vpos 0 DC " + n(c.supply.volts) + "\n";
        text += "Vneg vneg 0 DC " + n(-c.supply.volts) + "\n";
    }
    bool decoupling = false;
    for (const Element& e : c.elements) {
        if (e.role == Role::Filter)
            continue;
        if (e.role == Role::Decoupling && !decoupling) {
            decoupling = true;
            text += "* disaccoppiamento: " + Figure(DecouplingFarads * 1e9) +
                    " nF da ciascun pin di alimentazione a massa\n";
        }
        element(e);
    }
    const std::string plus(c.PlusNode());
    const std::string plusText =
        single ? "ingresso non invertente a ref" : "ingresso non invertente a massa";
    const std::string name = OpAmpName(c.opAmp);
    if (model.Ideal()) {
        // Around a gain a, the gain at fo falls by the fraction noise gain/a and B grows by
        // (noise gain − 1)/a; fo stays.
        const double noiseGain = NoiseGainAtFo(p);
        // On one supply the nodes sit at V/2: above 1e9 a transient run loses the digits of
        // the input difference, so the gain stops there.
        const double most = single ? 9.0 : 300.0;
        const double exponent = noiseGain >= 1 && std::isfinite(noiseGain)
                                    ? std::clamp(std::ceil(std::log10(1e6 * noiseGain)), 6.0, most)
                                    : 9.0;
        const std::string gain = Shortest(std::pow(10.0, exponent));
        const bool capped = exponent < std::log10(1e6 * noiseGain);
        text += "* " + name + "operazionale ideale: guadagno " + gain +
                (capped ? ", il massimo per V/2 nella simulazione nel tempo"
                        : ", almeno 1e6 volte il guadagno di rumore a fo") +
                " (" + Figure(noiseGain) + "), " + plusText + "\n";
        text += "Eopamp out 0 " + plus + " inv " + gain + "\n";
    } else {
        // A(s) = A0/(1 + s·A0/(2π·GBW)): the gain A0, then a pole of 1 Ω and A0/(2π·GBW) F.
        const double a0 = model.a0;
        text += "* " + name + "operazionale a un polo: A0 = " + Figure(a0) + ", GBW = " +
                Figure(model.gbw) + " Hz, " + plusText + "\n";
        text += "Eamp amp 0 " + plus + " inv " + n(a0) + "\n";
        text += "Rpole amp pole 1\n";
        text += "Cpole pole 0 " + n(a0 / (2 * Pi * model.gbw)) + "\n";
        text += "Eout out 0 pole 0 1\n";
    }
    // The package's other op-amps, unused: followers whose output follows their + input.
    for (int unit = 1; unit < c.opAmp.Units(); ++unit) {
        const std::string node(UnusedNode(unit));
        const char letter = static_cast<char>('A' + unit);
        text += std::string("* U1") + letter + " non usato: inseguitore, + (piedino " +
                PinNumberOf(c.opAmp, unit, PinFunction::NonInverting) + ") " +
                (single ? "a ref" : "a massa") + ", - (" +
                PinNumberOf(c.opAmp, unit, PinFunction::Inverting) + ") all'uscita (" +
                PinNumberOf(c.opAmp, unit, PinFunction::Output) + ")\n";
        text += "E" + node + " " + node + " 0 " + plus + " " + node + " " + n(ModelA0) + "\n";
    }
    text += Sweep(r);
    const std::string out = single ? "load" : "out";
    text += ".save v(" + out + ")\n";

    // ngspice takes no other .meas result in a WHEN: the level is written as a number.
    const std::string level = Digits(r.gain / std::numbers::sqrt2, 10);
    const std::string magnitude = ngspice ? "vm(" + out + ")" : "mag(V(" + out + "))";
    const std::string ac = ngspice ? ".meas ac " : ".meas AC ";
    text += "* guadagno a centro banda, punti a -3 dB (guadagno/sqrt(2) = " + level +
            "), B e fo\n";
    text += ac + "gain MAX " + magnitude + "\n";
    text += ac + "flow WHEN " + magnitude + "=" + level + " RISE=1\n";
    text += ac + "fhigh WHEN " + magnitude + "=" + level + " FALL=1\n";
    text += ngspice ? ac + "bw PARAM='fhigh-flow'\n" : ac + "bw PARAM fhigh-flow\n";
    text += ngspice ? ac + "fo PARAM='sqrt(flow*fhigh)'\n" : ac + "fo PARAM sqrt(flow*fhigh)\n";
    text += ".end\n";
    return text;
}

}  // namespace analysis
