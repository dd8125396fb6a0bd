// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest'
import { dictationAvailable } from './useDictation'

const CHROME = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Safari/537.36'
const EDGE = `${CHROME} Edg/124.0`
const SHELL = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15'

describe('dictation', () => {
  it.each([
    ['Chrome with recognition', CHROME, true, true],
    ['Edge with recognition', EDGE, true, false],
    ['the shell engine', SHELL, false, false],
    ['Chrome without recognition', CHROME, false, false],
  ])('decides for %s', (_name, agent, recognition, offered) => {
    if (recognition) vi.stubGlobal('webkitSpeechRecognition', class {})
    expect(dictationAvailable(agent)).toBe(offered)
  })
})
