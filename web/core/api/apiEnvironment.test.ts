// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest'
import { apiEnvironment, LOCAL_API_URL, onApiBaseChange, resolveApiBase, serverBaseOf } from './apiEnvironment'

describe('API base', () => {
  it.each([
    ['a distribution build ignores a stored "local"', 'production', 'local', 'https://www.velquora.com/api'],
    ['a distribution build with nothing stored', 'production', null, 'https://www.velquora.com/api'],
    ['a development build defaults to the development service', 'development', null, LOCAL_API_URL],
    ['a development build honours "local"', 'development', 'local', LOCAL_API_URL],
    ['a development build with another choice uses the product', 'development', 'production', 'https://www.velquora.com/api'],
  ])('%s', (_name, mode, stored, base) => {
    expect(resolveApiBase({ productOrigin: undefined, mode, stored })).toBe(base)
  })

  it('takes the configured product origin without a trailing slash', () => {
    expect(resolveApiBase({ productOrigin: 'https://app.example.test/', mode: 'production', stored: null })).toBe(
      'https://app.example.test/api',
    )
  })
})

describe('choosing the environment', () => {
  beforeEach(() => localStorage.clear())

  it('stores a choice, removes it for "auto" and tells the clients the base', () => {
    const bases: string[] = []
    const stop = onApiBaseChange((base) => bases.push(base))
    apiEnvironment.setEnvironment('local')
    expect(apiEnvironment.getCurrentEnvironment()).toBe('local')
    apiEnvironment.setEnvironment('auto')
    expect(localStorage.getItem('api_environment')).toBeNull()
    expect(apiEnvironment.getCurrentEnvironment()).toBe('auto')
    stop()
    // vitest's mode is "test": a non-development build, so the product base holds throughout.
    expect(bases).toEqual(['https://www.velquora.com/api', 'https://www.velquora.com/api'])
    expect(apiEnvironment.getEnvironmentInfo()).toMatchObject({ isLocal: false, isProduction: true, current: 'auto' })
  })

  it('serves uploaded media from the base without its "/api"', () => {
    expect(apiEnvironment.getServerBaseUrl()).toBe('https://www.velquora.com')
    expect(serverBaseOf(LOCAL_API_URL)).toBe('http://127.0.0.1:3000')
    expect(serverBaseOf('https://api.example.test/api')).toBe('https://api.example.test')
  })
})
