#include "server/accounts/Secrets.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace Server::Secrets {
namespace {

constexpr int TokenSize = 32;

const unsigned char* in(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Hashes for different purposes tell nothing about each other.
QByteArray derive(const QByteArray& purpose, const QByteArray& token) {
    const QByteArray input = purpose + ':' + token;
    QByteArray hash(crypto_secretbox_KEYBYTES, '\0');
    crypto_generichash(out(hash), hash.size(), in(input), input.size(), nullptr, 0);
    return hash;
}

/// Each hash maps tens of megabytes and unmaps them again, which holds up every thread of the process that touches
/// memory of its own meanwhile: made one at a time, they leave the other requests their speed.
std::counting_semaphore<> hashing(1);

struct Hashing {
    Hashing() { hashing.acquire(); }
    ~Hashing() { hashing.release(); }
    Q_DISABLE_COPY_MOVE(Hashing)
};

} // namespace

void initialise() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium does not start");
}

QByteArray newToken() {
    QByteArray token(TokenSize, '\0');
    randombytes_buf(token.data(), token.size());
    return token.toHex();
}

QByteArray hashToken(const QByteArray& token) {
    return derive("lookup", token);
}

QString hashDeviceId(const QString& deviceId) {
    return QString::fromLatin1(derive("device", deviceId.toUtf8()).toHex());
}

QByteArray hashPassword(const QString& password) {
    const QByteArray text = password.toUtf8();
    const Hashing turn;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), text.constData(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::bad_alloc();
    return hash.data();
}

bool isPassword(const QByteArray& hash, const QString& password) {
    const QByteArray text = password.toUtf8();
    const Hashing turn;
    return crypto_pwhash_str_verify(hash.constData(), text.constData(), text.size()) == 0;
}

} // namespace Server::Secrets
