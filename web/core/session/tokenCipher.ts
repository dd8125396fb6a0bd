// AES-GCM sealing of one token. The key name is bound in as additional data, so a sealed
// value copied under another key name does not open.
import type { SealedToken } from './sessionDb'

const encoder = new TextEncoder()
const decoder = new TextDecoder()

export function generateTokenKey(subtle: SubtleCrypto): Promise<CryptoKey> {
  return subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt'])
}

export async function sealToken(subtle: SubtleCrypto, key: CryptoKey, name: string, token: string): Promise<SealedToken> {
  const iv = globalThis.crypto.getRandomValues(new Uint8Array(12))
  const data = await subtle.encrypt({ name: 'AES-GCM', iv, additionalData: encoder.encode(name) }, key, encoder.encode(token))
  return { iv, data }
}

/** The token, or null when the value is damaged or was sealed under another key or name. */
export async function openToken(subtle: SubtleCrypto, key: CryptoKey, name: string, sealed: SealedToken): Promise<string | null> {
  try {
    const plain = await subtle.decrypt({ name: 'AES-GCM', iv: sealed.iv, additionalData: encoder.encode(name) }, key, sealed.data)
    return decoder.decode(plain)
  } catch {
    return null
  }
}
