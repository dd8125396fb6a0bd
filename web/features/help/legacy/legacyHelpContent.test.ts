// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest'
import { sanitizeHtml } from '@/core/sanitizeHtml'
import { helpImageSource } from '../helpImageSource'
import { guides } from './legacyHelpContent'

describe('the agent guide article', () => {
  it('offers the guide file for download under its name and shows the settings pictures, after sanitising', () => {
    const sections = guides['agent-guide']!.sections
    const html = sections.map((s) => sanitizeHtml(s.html)).join('')
    const doc = new DOMParser().parseFromString(html, 'text/html')
    const link = doc.querySelector('a[href="/images/agent-skill/SKILL.md"]')
    expect(link?.getAttribute('download')).toBe('Velquora_SKILL.md')
    const pictures = sections.flatMap((s) => s.figures ?? []).map((f) => helpImageSource(f.src))
    expect(pictures).toEqual(['1', '2', '3', '4'].map((n) => `/images/agent-skill/${n}.png`))
  })
})
