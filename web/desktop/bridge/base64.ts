// Bytes as padded base64 text (standard alphabet), the form the shell takes and gives file and body bytes in:
// a JSON array of numbers costs many times the bytes.

const CHUNK = 0x8000  // below the engines' argument-count limits of String.fromCharCode

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = ''
  for (let at = 0; at < bytes.length; at += CHUNK) {
    binary += String.fromCharCode(...bytes.subarray(at, at + CHUNK))
  }
  return btoa(binary)
}

export function base64ToBytes(text: string): Uint8Array<ArrayBuffer> {
  const binary = atob(text)
  const bytes = new Uint8Array(binary.length)
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i)
  return bytes
}
