import { describe, expect, it } from 'vitest'
import { getFullUrl } from './urlHelper'

describe('media addresses', () => {
  it.each([
    ['nothing', '', ''],
    ['a numeric host with a port', 'http://192.168.1.20:3000/uploads/a.png', 'https://www.velquora.com/uploads/a.png'],
    ['localhost with a port', 'https://localhost:8443/avatars/me.png', 'https://www.velquora.com/avatars/me.png'],
    ['an uploaded path', '/uploads/2026/x.jpg', 'https://www.velquora.com/uploads/2026/x.jpg'],
    ['an avatar path', '/avatars/default/3.png', 'https://www.velquora.com/avatars/default/3.png'],
    ['a plain-HTTP address elsewhere', 'http://cdn.example.test/p.png', 'https://cdn.example.test/p.png'],
    ['an address that only mentions http later', 'https://cdn.example.test/p?src=http://x.test/a', 'https://cdn.example.test/p?src=http://x.test/a'],
    ['a data URL', 'data:image/svg+xml;base64,PHN2Zz4=', 'data:image/svg+xml;base64,PHN2Zz4='],
    ['another relative path', '/images/logo.png', '/images/logo.png'],
  ])('%s', (_name, url, full) => {
    expect(getFullUrl(url)).toBe(full)
  })
})
