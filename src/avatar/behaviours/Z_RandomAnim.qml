import Lumora.Avatar

// A sample: an avatar that starts with one of six movements.
Avatar {
    character: "Mia"
    trigger: ["Greet", "Sway", "LookBack", "Stretch", "Nod", "Hum"][Math.floor(Math.random() * 6)]
}
