import Lumora.Avatar

// What UICreator makes for an avatar index.
Avatar {}
