import { readFileSync } from 'node:fs'
import { describe, expect, it } from 'vitest'
import { CSP_PLACEHOLDER, contentSecurityPolicy } from './contentSecurityPolicy'

const directive = (policy: string, name: string) => policy.split('; ').find((d) => d.startsWith(`${name} `))

describe('the entry page policy', () => {
  it.each([
    ['a distribution build calls only the product service', 'production', "connect-src 'self' blob: data: https://api.example.test"],
    ['a development build may call the loopback service too', 'development', "connect-src 'self' blob: data: https://api.example.test http://127.0.0.1:3000"],
  ])('%s', (_name, mode, connect) => {
    const policy = contentSecurityPolicy('https://api.example.test/', mode)
    expect(directive(policy, 'connect-src')).toBe(connect)
    expect(directive(policy, 'script-src')).toBe("script-src 'self'")
    expect(directive(policy, 'object-src')).toBe("object-src 'none'")
    expect(directive(policy, 'base-uri')).toBe("base-uri 'none'")
  })

  it('is filled into the entry page before anything loads', () => {
    const page = readFileSync(new URL('../core/index.html', import.meta.url), 'utf8')
    const csp = page.indexOf(`<meta http-equiv="Content-Security-Policy" content="${CSP_PLACEHOLDER}" />`)
    expect(csp).toBeGreaterThan(0)
    expect(csp).toBeLessThan(page.indexOf('<script'))
    expect(csp).toBeLessThan(page.indexOf('<link'))
  })
})
