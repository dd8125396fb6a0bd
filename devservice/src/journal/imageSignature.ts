// Uploads are taken by their bytes, never by the name or type the client claims.
export interface ImageKind {
  ext: string
  type: string
}

const SIGNATURES: Array<{ kind: ImageKind; matches: (b: Buffer) => boolean }> = [
  { kind: { ext: 'png', type: 'image/png' }, matches: (b) => b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])) },
  { kind: { ext: 'jpg', type: 'image/jpeg' }, matches: (b) => b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff },
  { kind: { ext: 'gif', type: 'image/gif' }, matches: (b) => /^GIF8[79]a/.test(b.subarray(0, 6).toString('latin1')) },
  { kind: { ext: 'webp', type: 'image/webp' }, matches: (b) => b.subarray(0, 4).toString('latin1') === 'RIFF' && b.subarray(8, 12).toString('latin1') === 'WEBP' },
]

export function imageKindOf(bytes: Buffer): ImageKind | null {
  return SIGNATURES.find((s) => s.matches(bytes))?.kind ?? null
}
