// The lint of the page's scripts and of their tests: names that are not
// defined, variables that are never used and code that cannot be reached
// are faults here, among ESLint's recommended rules.
//   node tests/web/node_modules/eslint/bin/eslint.js \
//     -c tests/web/eslint.config.js web tests/web
const path = require('node:path');
const globals = require('globals');
const { configs } = require('@eslint/js');

const web = path.resolve(__dirname, '..', '..', 'web');
// The page's scripts, and its Worker's, in the order that build.mjs joins
// each list into one script: each file may use what those before it define
// at their top level, which each shares with Node's tests through
// module.exports.
const joinedScripts = [
  [['command.js', 'fragment.js', 'view.js', 'page.js'], globals.browser],
  [['wasi.js', 'picture_pieces.js', 'worker.js'], globals.worker],
];

const faults = {
  'no-undef': 'error',
  'no-unused-vars': ['error', { vars: 'all', args: 'after-used',
    caughtErrors: 'none' }],
  'no-unreachable': 'error',
};

const perScript = joinedScripts.flatMap(([names, environment]) => {
  const shared = {};
  return names.map((name, k) => {
    const config = {
      files: [`web/${name}`],
      languageOptions: {
        sourceType: 'script',
        globals: { ...environment, module: 'readonly', ...shared },
      },
    };
    if (k + 1 < names.length) {
      for (const key of Object.keys(require(path.join(web, name)))) {
        shared[key] = 'readonly';
      }
    }
    return config;
  });
});

module.exports = [
  { ignores: ['**/node_modules/**', 'tests/web/package-lock.json'] },
  { ...configs.recommended, files: ['web/**/*.js', 'web/**/*.mjs',
    'tests/web/**/*.js'] },
  {
    files: ['web/**/*.js', 'web/**/*.mjs', 'tests/web/**/*.js'],
    rules: faults,
  },
  {
    files: ['tests/web/**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
  },
  // What the tests run inside the page, through puppeteer, sees the page's
  // globals as well as Node's.
  {
    files: ['tests/web/**/*_test.js', 'tests/web/support.js',
      'tests/web/screenshot.js', 'tests/web/measure.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    files: ['web/build.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  ...perScript,
];
