// Builds /guide.html: one self-contained page whose inline script carries the sample model verbatim and whose
// JSON block carries the sample data, so the page runs the same code and data the model's tests check.
import { readFileSync } from 'node:fs'
import { join } from 'node:path'

export const MODEL_MARKER = '/* @inline model.mjs */'
export const SAMPLE_MARKER = '/* @inline sample.json */'

export function inlineGuide(html: string, modelSource: string, sampleSource: string): string {
  if (!html.includes(MODEL_MARKER) || !html.includes(SAMPLE_MARKER)) throw new Error('The guide page has no place for its model')
  const model = modelSource.replace(/^export /gm, '')
  const sample = JSON.stringify(JSON.parse(sampleSource))
  if (/<\/script/i.test(model) || /<\/script/i.test(sample)) throw new Error('The guide model cannot be inlined')
  return html.replace(SAMPLE_MARKER, () => sample).replace(MODEL_MARKER, () => model)
}

export function guidePage(webRoot: string): string {
  const folder = join(webRoot, 'site/guide')
  const read = (name: string) => readFileSync(join(folder, name), 'utf8')
  return inlineGuide(read('guide.html'), read('model.mjs'), read('sample.json'))
}
