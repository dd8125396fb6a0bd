// The files search engines read: robots.txt, the sitemap and the site-verification files. Verification files
// exist only for the tokens a deployment sets; a token of the wrong form stops the build rather than
// publishing a file the service would reject.

export const SITEMAP_PATHS = ['/', '/download/', '/features/', '/features/todo/', '/features/journal/']
export const SITEMAP_LASTMOD = '2026-10-18'

export interface VerificationTokens {
  /** 32 lower-case hex digits: the root text file named after it. */
  textFile?: string
  /** 32 upper-case hex digits: /BingSiteAuth.xml. */
  bing?: string
  /** 16 lower-case hex digits: /google<token>.html. */
  google?: string
  /** 10 letters and digits, with its 32-hex token: /baidu_verify_codeva-<code>.html. */
  baiduCode?: string
  baiduToken?: string
}

const FORMS: Record<keyof VerificationTokens, RegExp> = {
  textFile: /^[0-9a-f]{32}$/,
  bing: /^[0-9A-F]{32}$/,
  google: /^[0-9a-f]{16}$/,
  baiduCode: /^[A-Za-z0-9]{10}$/,
  baiduToken: /^[0-9a-f]{32}$/,
}

export function robotsTxt(siteOrigin: string): string {
  return [
    '# Velquora public site',
    '# The application pages and the service stay out of search results.',
    'User-agent: *',
    'Allow: /',
    'Disallow: /admin',
    'Disallow: /api',
    'Disallow: /uploads/',
    '',
    `Sitemap: ${siteOrigin}/sitemap.xml`,
    '',
  ].join('\n')
}

export function sitemapXml(siteOrigin: string): string {
  const urls = SITEMAP_PATHS.map((path) =>
    `  <url>\n    <loc>${siteOrigin}${path}</loc>\n    <lastmod>${SITEMAP_LASTMOD}</lastmod>\n  </url>`)
  return `<?xml version="1.0" encoding="UTF-8"?>\n<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n${urls.join('\n')}\n</urlset>\n`
}

/** The verification files for the tokens that are set, by path; throws on a token of the wrong form. */
export function verificationFiles(tokens: VerificationTokens): Record<string, string> {
  const set: VerificationTokens = {}
  for (const key of Object.keys(FORMS) as (keyof VerificationTokens)[]) {
    const value = tokens[key]?.trim()
    if (!value) continue
    if (!FORMS[key].test(value)) throw new Error(`Site verification setting ${key} does not have the expected form`)
    set[key] = value
  }
  if (Boolean(set.baiduCode) !== Boolean(set.baiduToken)) {
    throw new Error('Site verification settings baiduCode and baiduToken are set together')
  }
  const files: Record<string, string> = {}
  if (set.textFile) files[`${set.textFile}.txt`] = set.textFile
  if (set.bing) files['BingSiteAuth.xml'] = `<?xml version="1.0"?>\n<users>\n  <user>${set.bing}</user>\n</users>\n`
  if (set.google) {
    const name = `google${set.google}.html`
    files[name] = `google-site-verification: ${name}`
  }
  if (set.baiduCode) files[`baidu_verify_codeva-${set.baiduCode}.html`] = set.baiduToken!
  return files
}
