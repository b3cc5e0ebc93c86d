import Lumora.Avatar

// A sample: an avatar that starts with one of six movements.
Avatar {
    trigger: ["Greet", "Sway", "LookBack", "Stretch", "Nod", "Hum"][Math.floor(Math.random() * 6)]
}
